-- The rows that no window creates. Setup gives the two accounts their passwords.

INSERT INTO Admin (用户ID, 用户密码, 用户身份) VALUES ('admin', '', '经理'), ('guest', '', '游客');

INSERT INTO 员工表 (员工帐号, 姓名, 性别, 地址, 手机, 电子邮件, 电话, 人生格言, 创建日期)
VALUES ('admin', '经理', '男', '未知', '无', '无', '无', '无', datetime('now', 'localtime'));

INSERT INTO 会员表 (会员卡号, 会员等级, 姓名, 性别, 地址, 单位, 电子邮件, 电话, 人生格言, 注册日期)
VALUES ('Guest', '☆☆☆☆☆', 'Guest', '男', '未知', '未知', '无', '无', '无', datetime('now', 'localtime'));

INSERT INTO 会员政策 (会员级别, 会员标准, 打折, 赠送礼品, 备注) VALUES
    ('★☆☆☆☆', 100, 0.95, '无', '无'),
    ('★★☆☆☆', 200, 0.9, '无', '无'),
    ('★★★☆☆', 300, 0.85, '无', '无'),
    ('★★★★☆', 400, 0.8, '无', '无'),
    ('★★★★★', 500, 0.75, '无', '无');

INSERT INTO 书店简介 (书店名称, 书店简介, 电话, 手机, 电子邮件, 网址, 地址, 联系人, 备注)
VALUES ('澄岚书社', '欢迎光临本店！', '未知', '无', '无', '无', '未知', '未知', '无');
